#include "sim/eval_module.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sim/number_text.h"

namespace quorvane::evalModule {
namespace {

// <cctype> follows the locale.
constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isNameCharacter(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isDigitOrPoint(char c) {
  return isDigit(c) || c == '.';
}

constexpr bool isComparing(char c) {
  return c == '~' || c == '>' || c == '<' || c == '=';
}

bool isAllDigits(std::string_view run) {
  return std::all_of(run.begin(), run.end(), isDigit);
}

/// Walks an equation, handing each run of letters and digits to `onName` and every other character
/// to `onOther`.
template <class OnName, class OnOther>
void walkNameRuns(std::string_view equation, OnName onName, OnOther onOther) {
  const std::string stripped = withoutWhiteSpace(equation);
  const std::string_view text = stripped;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    while (at < text.size() && isNameCharacter(text[at])) ++at;
    if (at > start) {
      onName(text.substr(start, at - start));
    } else {
      onOther(text[at++]);
    }
  }
}

// A number form is any run of minus signs followed by digits and points, or by infinity.

/// The length of the number form that ends the text; 0 if there is none.
std::size_t trailingNumberLength(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && isDigitOrPoint(text[start - 1])) --start;
  if (start == text.size()) {
    if (!text.ends_with(infinityText)) return 0;
    start -= infinityText.size();
  }
  while (start > 0 && text[start - 1] == '-') --start;
  return text.size() - start;
}

/// The length of the number form that starts the text; 0 if there is none.
std::size_t leadingNumberLength(std::string_view text) {
  std::size_t signs = 0;
  while (signs < text.size() && text[signs] == '-') ++signs;
  std::size_t end = signs;
  while (end < text.size() && isDigitOrPoint(text[end])) ++end;
  if (end > signs) return end;
  return text.substr(signs).starts_with(infinityText) ? signs + infinityText.size() : 0;
}

/// The operators of one precedence: how long the one that starts a text is, and what it gives.
struct Products {
  static std::size_t length(std::string_view text) {
    return text[0] == '*' || text[0] == '/' || text[0] == '%' ? 1 : 0;
  }
  static double apply(double a, std::string_view op, double b) {
    if (op[0] == '*') return a * b;
    return op[0] == '/' ? a / b : a - b * std::floor(a / b);
  }
};

struct Sums {
  static std::size_t length(std::string_view text) {
    return text[0] == '+' || text[0] == '-' ? 1 : 0;
  }
  static double apply(double a, std::string_view op, double b) {
    return op[0] == '+' ? a + b : a - b;
  }
};

struct Comparisons {
  static std::size_t length(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && isComparing(text[count])) ++count;
    return count;
  }
  static double apply(double a, std::string_view op, double b) {
    return (op == ">" && a > b) || (op == ">=" && a >= b) || (op == "<" && a < b) ||
           (op == "<=" && a <= b) || (op == "==" && a == b) || (op == "~=" && a != b);
  }
};

struct Conjunctions {
  static std::size_t length(std::string_view text) { return text.starts_with("&&") ? 2 : 0; }
  static double apply(double a, std::string_view, double b) { return a != 0 && b != 0; }
};

struct Disjunctions {
  static std::size_t length(std::string_view text) { return text.starts_with("||") ? 2 : 0; }
  static double apply(double a, std::string_view, double b) { return a != 0 || b != 0; }
};

/// Replaces the leftmost operation of one precedence by its result, if there is one.
template <class Operators>
bool rewriteLeftmost(std::string& text) {
  const std::string_view view = text;
  for (std::size_t at = 1; at < view.size(); ++at) {
    const std::size_t opLength = Operators::length(view.substr(at));
    if (opLength == 0) continue;
    std::size_t leftLength = trailingNumberLength(view.substr(0, at));
    const std::size_t rightLength = leadingNumberLength(view.substr(at + opLength));
    if (leftLength == 0 || rightLength == 0) continue;

    // A minus that follows a number, as in "10-7%3", subtracts and is no sign of the operand.
    const std::string_view before = view.substr(0, at - leftLength);
    if (view[before.size()] == '-' && trailingNumberLength(before) > 0) --leftLength;

    const std::size_t start = at - leftLength;
    const double result =
        Operators::apply(resultValue(view.substr(start, leftLength)), view.substr(at, opLength),
                         resultValue(view.substr(at + opLength, rightLength)));
    text.replace(start, leftLength + opLength + rightLength, numberText(result));
    return true;
  }
  return false;
}

template <class... Operators>
void rewriteInTurn(std::string& text) {
  const auto rewriteAll = [&text](auto rewrite) {
    while (rewrite(text)) {
    }
  };
  (rewriteAll(rewriteLeftmost<Operators>), ...);
}

void rewriteOperations(std::string& text) {
  rewriteInTurn<Products, Sums, Comparisons, Conjunctions, Disjunctions>(text);
}

}  // namespace

std::string String(std::string_view equation, const VarsTable& vars) {
  std::string text;
  text.reserve(equation.size());
  walkNameRuns(
      equation,
      [&](std::string_view run) {
        if (const auto found = vars.find(run); found != vars.end()) {
          appendNumberText(text, found->second->getValue().value_or(0));
        } else {
          text += isAllDigits(run) ? run : "0";
        }
      },
      [&](char other) { text += other; });
  return Math(std::move(text));
}

std::string Math(std::string text) {
  // The first ")" and the last "(" before it are always an innermost pair.
  for (std::size_t close = text.find(')'); close != std::string::npos; close = text.find(')')) {
    const std::size_t open = text.rfind('(', close);
    if (open == std::string::npos) break;
    std::string inner = text.substr(open + 1, close - open - 1);
    rewriteOperations(inner);
    text.replace(open, close - open + 1, inner);
  }
  rewriteOperations(text);
  return text;
}

KeyList Factors(std::string_view equation, const VarsTable& vars, std::string_view varName,
                const AlertHandler& alert) {
  KeyList keys;
  walkNameRuns(
      equation,
      [&](std::string_view run) {
        if (vars.contains(run)) {
          keys.emplace_back(run);
        } else if (!isAllDigits(run) && alert) {
          alert({.title = std::string("Error in ").append(varName).append(" eqn"),
                 .message = std::string(run)
                                .append(" is not a defined variable in eqnStmt ")
                                .append(equation),
                 .button = "OK"});
        }
      },
      [](char) {});
  return keys;
}

double resultValue(std::string_view text) {
  while (text.starts_with("--")) text.remove_prefix(2);
  return readNumber(text).value_or(0);
}

std::string withoutWhiteSpace(std::string_view text) {
  std::string stripped(text);
  std::erase_if(stripped, [](char c) { return isWhiteSpace(c); });
  return stripped;
}

}  // namespace quorvane::evalModule
