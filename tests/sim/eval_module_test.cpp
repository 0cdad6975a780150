/*
 * Pins the evaluator down as text in and text out: Math works out plain arithmetic and its answer
 * is compared as an exact string, while String first puts the values of a model's variables in
 * place of their names. Random and deeply nested text then checks that odd input still ends in a
 * number or an infinity.
 */
#include "sim/eval_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sim/model_class.h"

namespace quorvane {
namespace {

TEST(Evaluator, RewritesArithmetic) {
  // The result of % takes the sign of the divisor, so -7%3 is 2 and 7%-3 is -2, and it binds
  // tighter than minus: 10--7%3 is 10-2, or 8. A quotient is rounded to fourteen digits before it
  // is used, so 1/3*3 falls just short of 1.
  const std::pair<const char*, const char*> cases[] = {
      {"2000*0.02*1", "40"},
      {"10-2*3", "4"},
      {"10-2*-3", "16"},
      {"5-0*3", "5"},
      {"5--3", "8"},
      {"8/2/2", "2"},
      {"2-3-4", "-5"},
      {"1/3*3", "0.99999999999999"},
      {"7%3", "1"},
      {"-7%3", "2"},
      {"7%-3", "-2"},
      {"10-7%3", "9"},
      {"10--7%3", "8"},
      {"10-2*-7%3", "9"},
      {"(2+3)*4", "20"},
      {"((1+2)*3)", "9"},
      {"(1+2*(3+4))", "15"},
      {"2-(1-4)*2", "8"},
      {"2<3", "1"},
      {"3<=2", "0"},
      {"3>=3", "1"},
      {"7>2*3", "1"},
      {"2==2", "1"},
      {"2~=2", "0"},
      {"2=2", "0"},
      {"1&&0", "0"},
      {"2&&3", "1"},
      {"0||0", "0"},
      {"1||1&&0", "1"},
      {"1/0", "inf"},
      {"0/0", "0"},
      {"0.00001/3*3", "0.0000099999999999999"},
      {"100000000000000*30+1000", "3000000000001000"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(evalModule::Math(text), result) << text;
}

TEST(Evaluator, SurvivesAnyText) {
  constexpr std::string_view alphabet = "0123456789..--+*/%()()<>=~&&|| inf";
  std::mt19937 random(1);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (auto length = random() % 24; length > 0; --length) {
      text += alphabet[random() % alphabet.size()];
    }
    ASSERT_FALSE(std::isnan(evalModule::resultValue(evalModule::Math(text)))) << text;
  }
  EXPECT_EQ(evalModule::Math(std::string(5000, '(') + "1" + std::string(5000, ')')), "1");
}

TEST(Evaluator, SubstitutesValuesAndAlertsOnEveryUnknownWord) {
  std::vector<EquationAlert> alerts;
  ModelClass model({}, [&](const EquationAlert& alert) { alerts.push_back(alert); });
  model.newAux({"a b"});
  model.newAux({"result"});
  model.setEquation("ab", "-2e-1");
  const VarsTable& vars = model.getVarsTable();
  vars.at("ab")->initialize();
  EXPECT_TRUE(alerts.empty());

  // The unknown max counts as 0, so this is -0.2 * 1.5 - 0 + 0.2, or -0.1. Its two occurrences
  // make two alerts, and ab is listed as a factor once per use.
  const std::string equation = "a b * (max + 1.5) - max - ab";
  model.setEquation("result", equation);

  EXPECT_EQ(evalModule::String(equation, vars), "-0.1");
  EXPECT_EQ(vars.at("result")->getFactorList(), (KeyList{"ab", "ab"}));
  ASSERT_EQ(alerts.size(), 2U);
  EXPECT_EQ(alerts[0].title, "Error in result eqn");
  EXPECT_EQ(alerts[0].message, "max is not a defined variable in eqnStmt " + equation);
}

}  // namespace
}  // namespace quorvane
