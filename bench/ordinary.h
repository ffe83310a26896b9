/*
 * Splits a Rust source at its blank lines and lexes each paragraph on its own, so a blank line
 * inside an item would cut that item in two.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "tokens/lexer.h"

namespace quarnel::bench {

/// The macro uses in `ordinary.rs`.
inline std::vector<TokenStream> ordinary_uses() {
  std::ifstream file(ORDINARY_FILE);
  std::vector<std::string> paragraphs(1);
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) paragraphs.emplace_back();
    paragraphs.back() += line + '\n';
  }

  std::vector<TokenStream> uses;
  for (const std::string& paragraph : paragraphs) {
    // Consecutive blank lines give paragraphs without tokens, which are dropped here.
    if (TokenStream use = lex(paragraph).value(); !use.empty()) uses.push_back(std::move(use));
  }
  return uses;
}

}  // namespace quarnel::bench
