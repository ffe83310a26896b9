/*
 * Turns Rust source into flat token records in one left-to-right pass. `run` skips white space,
 * marks the start of a token and lets `lex_token` choose a member by what comes first; that member
 * moves `position_` past the token, and `emit` stores what lies between the two positions. Open
 * groups are tracked by the stream, not here, so that a group can span several calls of
 * `lex_into`. The first malformed token stops the pass, and what was already written stays in the
 * stream.
 */
#include "tokens/lexer.h"

namespace quarnel {
namespace {

// The bytes of both marks count as word characters, so `at_word` has to rule them out, or a word
// before one would swallow it.
constexpr std::string_view OPEN_UNDELIMITED = "«";
constexpr std::string_view CLOSE_UNDELIMITED = "»";

bool is_digit(char character) { return character >= '0' && character <= '9'; }

bool is_space(char character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

bool is_punctuation(char character) {
  switch (character) {  // clang-format off
    case '!': case '#': case '$': case '%': case '&': case '*': case '+': case ',': case '-':
    case '.': case '/': case ':': case ';': case '<': case '=': case '>': case '?': case '@':
    case '^': case '|': case '~': return true;
    default: return false;
  }  // clang-format on
}

/// Each `lex_…` member takes one token or comment, and returns false if it is malformed.
class Lexer {
 public:
  enum class Locations { CallSite, ByOffset };

  Lexer(std::string_view source, TokenStream& out, Locations locations)
      : source_(source), out_(out), locations_(locations) {}

  bool run() {
    while (true) {
      while (is_space(peek())) ++position_;
      if (position_ == source_.size()) return true;
      start_ = position_;
      if (!lex_token()) return false;
    }
  }

 private:
  // Past the end this gives NUL, which is neither space, digit, punctuation nor word character, so
  // loops over spaces and words stop there.
  char peek(std::size_t ahead = 0) const {
    return position_ + ahead < source_.size() ? source_[position_ + ahead] : '\0';
  }

  bool at(std::string_view text) const {
    return peek() == text[0] && source_.substr(position_).starts_with(text);
  }

  bool consume_if(std::string_view text) {
    if (!at(text)) return false;
    position_ += text.size();
    return true;
  }

  bool at_word() const {
    return is_word_character(peek()) && !at(OPEN_UNDELIMITED) && !at(CLOSE_UNDELIMITED);
  }

  void skip_word() {
    while (at_word()) ++position_;
  }

  std::string_view lexeme() const { return {source_.data() + start_, position_ - start_}; }

  Location location() const {
    return locations_ == Locations::ByOffset ? static_cast<Location>(start_ + 1)
                                             : Location::CallSite;
  }

  bool emit(TokenKind kind, bool joint = false) {
    out_.push(kind, lexeme(), location(), joint);
    return true;
  }

  // The order matters: digits are word characters too, so numbers go before words, and `/` is
  // punctuation, so comments go before that.
  bool lex_token() {
    if (is_digit(peek())) return lex_number();
    if (at_word()) return lex_word();
    if (at("//")) return lex_line_comment();
    if (at("/*")) return lex_block_comment();
    if (is_punctuation(peek())) return lex_punctuation();
    if (at("\"")) return lex_quoted();
    if (at("'")) return lex_apostrophe();
    return lex_delimiter();
  }

  bool lex_delimiter() {
    if (consume_if("(")) return open(Delimiter::Parenthesis);
    if (consume_if(")")) return close(Delimiter::Parenthesis);
    if (consume_if("{")) return open(Delimiter::Brace);
    if (consume_if("}")) return close(Delimiter::Brace);
    if (consume_if("[")) return open(Delimiter::Bracket);
    if (consume_if("]")) return close(Delimiter::Bracket);
    if (consume_if(OPEN_UNDELIMITED)) return open(Delimiter::None);
    if (consume_if(CLOSE_UNDELIMITED)) return close(Delimiter::None);
    return false;
  }

  bool open(Delimiter delimiter) {
    out_.open(delimiter, location());
    return true;
  }

  // A closer must match the innermost open group. With none open, `unclosed` gives nothing, which
  // also counts as a mismatch, so `TokenStream::close` is not reached without a group to close.
  bool close(Delimiter delimiter) {
    if (out_.unclosed() != delimiter) return false;
    out_.close(location());
    return true;
  }

  // Takes one character per token: `->` becomes a joint `-` and then `>`. In `+//` the `+` is not
  // joint, as a comment follows it.
  bool lex_punctuation() {
    ++position_;
    return emit(TokenKind::Punct, is_punctuation(peek()) && !at("//") && !at("/*"));
  }

  /// An identifier, or a literal that starts with a prefix such as the `b` of `b"…"`.
  bool lex_word() {
    skip_word();
    if (!at("\"") && !at("'") && !at("#")) return emit(TokenKind::Ident);

    const std::string_view prefix = lexeme();
    if ((prefix == "b" && !at("#")) || (prefix == "c" && at("\""))) return lex_quoted();
    // `r#name` and a raw string with marks both begin with `r#`; the character after the `#` tells
    // them apart.
    if (prefix == "r" && at("#") && is_word_character(peek(1))) return lex_raw_identifier();
    if (prefix == "r" || prefix == "br" || prefix == "cr") return lex_raw_string();
    return emit(TokenKind::Ident);
  }

  bool lex_raw_identifier() {
    ++position_;
    if (!at_word() || is_digit(peek())) return false;
    skip_word();
    return emit(TokenKind::Ident);
  }

  bool lex_raw_string() {
    // For `r##"…"##` the terminator grows to `"##`, so a quote followed by fewer marks is content.
    // Backslashes have no meaning here.
    std::string terminator = "\"";
    while (consume_if("#")) terminator += '#';
    if (!consume_if("\"")) return false;
    while (!consume_if(terminator)) {
      if (++position_ >= source_.size()) return false;
    }
    return lex_suffix();
  }

  /// A string or character literal, from its opening quote.
  bool lex_quoted() {
    const char quote = source_[position_++];
    while (peek() != quote) {
      // A backslash takes the next byte with it, so an escaped quote does not end the literal.
      // That can step past the end, which the next check catches.
      position_ += peek() == '\\' ? 2 : 1;
      if (position_ >= source_.size()) return false;
    }
    ++position_;
    return lex_suffix();
  }

  /// A character literal, or the first of a lifetime's two tokens.
  bool lex_apostrophe() {
    // Skips UTF-8 continuation bytes to find where the one character ends: in `'é'` the closing
    // quote is at offset 3, not 2. With no quote there, as in `'a,`, only the apostrophe is
    // emitted, and `run` lexes the name next.
    std::size_t after_character = 2;
    while ((static_cast<unsigned char>(peek(after_character)) & 0xc0U) == 0x80) ++after_character;
    if (peek(1) == '\\' || peek(after_character) == '\'') return lex_quoted();

    ++position_;
    return at_word() && !is_digit(peek()) && emit(TokenKind::Punct, /*joint=*/true);
  }

  bool lex_number() {
    // In `0x1e+2` the `e` is a digit, so the sign after it must stay a token of its own.
    const bool hexadecimal = at("0x");
    skip_word();
    // In `1..2` and `1.max(2)` the dot is not the number's.
    if (at(".") && peek(1) != '.' && (is_digit(peek(1)) || !is_word_character(peek(1)))) {
      ++position_;
      skip_word();
    }
    const bool in_exponent = !hexadecimal && (lexeme().ends_with('e') || lexeme().ends_with('E'));
    if (in_exponent && (at("+") || at("-"))) ++position_;
    return lex_suffix();
  }

  bool lex_suffix() {
    skip_word();
    return emit(TokenKind::Literal);
  }

  bool lex_line_comment() {
    while (position_ < source_.size() && peek() != '\n') ++position_;
    emit_if_documentation(lexeme().substr(2), '/');
    return true;
  }

  bool lex_block_comment() {
    std::size_t depth = 0;
    do {
      if (consume_if("/*")) {
        ++depth;
      } else if (consume_if("*/")) {
        --depth;
      } else if (++position_ >= source_.size()) {
        return false;
      }
    } while (depth > 0);
    emit_if_documentation(lexeme().substr(2, lexeme().size() - 4), '*');
    return true;
  }

  /// A comment documents the next item if its body starts with exactly one `outer_mark`, and the
  /// enclosing item if it starts with `!`.
  void emit_if_documentation(std::string_view body, char outer_mark) {
    const bool inner = body.starts_with('!');
    const bool outer = body.starts_with(outer_mark) && !body.substr(1).starts_with(outer_mark);
    if (!inner && !outer) return;

    // All these tokens get the location of the comment's start. `/// x` becomes `#[doc = " x"]`:
    // the mark is dropped, the space after it is kept.
    out_.push(TokenKind::Punct, "#", location());
    if (inner) out_.push(TokenKind::Punct, "!", location());
    out_.open(Delimiter::Bracket, location());
    out_.push(TokenKind::Ident, "doc", location());
    out_.push(TokenKind::Punct, "=", location());
    out_.append(Literal::string(body.substr(1), Span::at(location())));
    out_.close(location());
  }

  std::string_view source_;
  TokenStream& out_;
  Locations locations_;
  std::size_t start_ = 0;
  std::size_t position_ = 0;
};

}  // namespace

std::optional<TokenStream> lex(std::string_view source) {
  TokenStream out;
  // A successful run can still leave groups open at the end of the text, hence the second test.
  if (!Lexer(source, out, Lexer::Locations::ByOffset).run() || out.unclosed()) return std::nullopt;
  return out;
}

bool lex_into(TokenStream& out, std::string_view text) {
  return Lexer(text, out, Lexer::Locations::CallSite).run();
}

}  // namespace quarnel
