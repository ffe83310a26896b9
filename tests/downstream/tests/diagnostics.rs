/// Pins what a user sees. Set `TRYBUILD=overwrite` to rewrite the `.stderr` files.
#[test]
fn errors_underline_what_is_wrong() {
    trybuild::TestCases::new().compile_fail("tests/ui/*.rs");
}
