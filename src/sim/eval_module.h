// Evaluates equations by rewriting their text: values replace names, and then results replace
// operations one at a time until a single number is left.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sim/variable_class.h"

namespace quorvane {

struct EquationAlert {
  std::string title;
  std::string message;
  std::string button;
};

using AlertHandler = std::function<void(const EquationAlert&)>;

namespace evalModule {

/// The equation's value, as text, for the variables' current values. An unknown word counts as 0.
std::string String(std::string_view equation, const VarsTable& vars);

/// Reduces arithmetic: parentheses, then * / %, + -, comparisons, && and ||, each from the left.
/// Whatever is malformed stays in the text.
std::string Math(std::string text);

/// The keys that the equation names, in order. Every unknown word raises an alert.
KeyList Factors(std::string_view equation, const VarsTable& vars, std::string_view varName,
                const AlertHandler& alert);

/// The number that `Math` left, or 0 if it left anything else.
double resultValue(std::string_view text);

std::string withoutWhiteSpace(std::string_view text);

}  // namespace evalModule
}  // namespace quorvane
