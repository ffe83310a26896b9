//! Carries tokens between the compiler's trees and the flat records of the C++ side.
//! Neither direction recurses, so no input can exhaust the stack here.

use std::fmt::Write;
use std::mem;

use proc_macro::{Delimiter, Group, Ident, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::abi::{self, Flat, Kind, Token};

/// What a record's location stands for.
struct Source {
    span: Span,
    /// Absent for the call site and for a closing delimiter.
    tree: Option<TokenTree>,
}

/// All that the compiler sent for one macro use, indexed by location.
pub struct Sources(Vec<Source>);

impl Sources {
    pub fn new() -> Self {
        Self(vec![Source { span: Span::call_site(), tree: None }])
    }

    pub fn flatten(&mut self, stream: TokenStream) -> Flat {
        let mut flat = Flat::default();
        let mut trees = stream.into_iter();
        let mut enclosing = Vec::new();
        loop {
            if let Some(tree) = trees.next() {
                if let TokenTree::Group(group) = &tree {
                    let outer = mem::replace(&mut trees, group.stream().into_iter());
                    enclosing.push((outer, flat.records.len(), group.span_close()));
                }
                self.push_tree(&mut flat, tree);
            } else if let Some((outer, open, span)) = enclosing.pop() {
                self.push_close(&mut flat, open, span);
                trees = outer;
            } else {
                return flat;
            }
        }
    }

    /// Adds the record of a leaf, or the one that opens a group.
    fn push_tree(&mut self, flat: &mut Flat, tree: TokenTree) {
        let (kind, delimiter) = match &tree {
            TokenTree::Ident(_) => (Kind::Ident, abi::Delimiter::None),
            TokenTree::Punct(_) => (Kind::Punct, abi::Delimiter::None),
            TokenTree::Literal(_) => (Kind::Literal, abi::Delimiter::None),
            TokenTree::Group(group) => (Kind::Open, flat_delimiter(group.delimiter())),
        };
        let text_offset = flat.text.len();
        if !matches!(kind, Kind::Open) {
            write!(flat.text, "{tree}").expect("a string takes any text");
        }
        flat.records.push(Token {
            kind,
            delimiter,
            joint: matches!(&tree, TokenTree::Punct(p) if p.spacing() == Spacing::Joint),
            original: true,
            location: self.add(tree.span(), Some(tree)),
            text_offset: narrow(text_offset),
            text_size: narrow(flat.text.len() - text_offset),
            extent: 1,
        });
    }

    fn push_close(&mut self, flat: &mut Flat, open: usize, span: Span) {
        flat.records.push(Token {
            kind: Kind::Close,
            location: self.add(span, None),
            text_offset: narrow(flat.text.len()),
            ..flat.records[open]
        });
        flat.records[open].extent = narrow(flat.records.len() - open);
    }

    fn add(&mut self, span: Span, tree: Option<TokenTree>) -> u32 {
        self.0.push(Source { span, tree });
        narrow(self.0.len() - 1)
    }

    /// Whatever came from the compiler unchanged goes back as the compiler's own object. That keeps
    /// `$crate`, and the grouping of `$n` in `[u8; $n * 2]`, which a rebuilt group would lose.
    pub fn rebuild(&self, mut records: &[Token], text: &str) -> TokenStream {
        let sources = self.0.as_slice();
        let mut trees = Vec::new();
        let mut enclosing = Vec::new();
        while let [token, rest @ ..] = records {
            let source = &sources[token.location as usize];
            let tree = match (token.kind, &source.tree) {
                (_, Some(tree)) if token.original => {
                    records = &records[token.extent as usize..];
                    trees.push(tree.clone());
                    continue;
                }
                (Kind::Open, _) => {
                    enclosing.push((mem::take(&mut trees), source.span));
                    records = rest;
                    continue;
                }
                (Kind::Close, _) => {
                    let (outer, span) = enclosing.pop().expect("groups are balanced");
                    new_group(token.delimiter, mem::replace(&mut trees, outer), span)
                }
                _ => new_leaf(token, text, source.span),
            };
            trees.push(tree);
            records = rest;
        }
        TokenStream::from_iter(trees)
    }
}

fn new_leaf(token: &Token, text: &str, span: Span) -> TokenTree {
    let start = token.text_offset as usize;
    let text = &text[start..start + token.text_size as usize];
    let mut tree = match token.kind {
        Kind::Ident => return TokenTree::Ident(Ident::new(text, span)),
        Kind::Punct => {
            let spacing = if token.joint { Spacing::Joint } else { Spacing::Alone };
            TokenTree::Punct(Punct::new(text.as_bytes()[0] as char, spacing))
        }
        _ => TokenTree::Literal(text.parse().expect("a generated literal is well formed")),
    };
    tree.set_span(span);
    tree
}

fn new_group(delimiter: abi::Delimiter, contents: Vec<TokenTree>, span: Span) -> TokenTree {
    let delimiter = match delimiter {
        abi::Delimiter::None => Delimiter::None,
        abi::Delimiter::Parenthesis => Delimiter::Parenthesis,
        abi::Delimiter::Bracket => Delimiter::Bracket,
        abi::Delimiter::Brace => Delimiter::Brace,
    };
    let mut group = Group::new(delimiter, TokenStream::from_iter(contents));
    group.set_span(span);
    TokenTree::Group(group)
}

fn flat_delimiter(delimiter: Delimiter) -> abi::Delimiter {
    match delimiter {
        Delimiter::None => abi::Delimiter::None,
        Delimiter::Parenthesis => abi::Delimiter::Parenthesis,
        Delimiter::Bracket => abi::Delimiter::Bracket,
        Delimiter::Brace => abi::Delimiter::Brace,
    }
}

fn narrow(size: usize) -> u32 {
    u32::try_from(size).expect("a macro's input is smaller than 4 GiB")
}
