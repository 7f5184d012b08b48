#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace contentc {

// Variables that a generated row may use: the step `i`, a ladder's `old` and `new`, a range's own.
using FormulaVariables = std::map<std::string, int64_t, std::less<>>;

// Evaluates an integer expression of numbers, variables, + - * / % ^ and parentheses; throws
// std::invalid_argument with the reason for bad syntax, an unknown name, a zero divisor or overflow.
int64_t EvaluateFormula(std::string_view expression, const FormulaVariables& variables);

// Replaces every {expression} or {expression:D3} (zero-padded to three digits) in a text; "{{" and
// "}}" stand for literal braces.
std::string ExpandTemplate(std::string_view text, const FormulaVariables& variables);

}  // namespace contentc
