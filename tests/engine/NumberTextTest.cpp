#include "engine/core/NumberText.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using engine::NumberText;

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

class NumberTextParse : public ::testing::TestWithParam<ParseCase> {};

} // namespace

TEST(NumberText, ShortestTextReadsBackAsTheSameValue) {
    EXPECT_EQ(NumberText::shortest(0.1f), "0.1");
    EXPECT_EQ(NumberText::shortest(1.0f), "1");
    EXPECT_EQ(NumberText::shortest(-2.5f), "-2.5");
    EXPECT_EQ(NumberText::shortest(0.1), "0.1");
    EXPECT_EQ(NumberText::shortest(123.456), "123.456");
    for (const float value : {1.0f / 3.0f, 4.2666667f, 1e-7f, 3.4e38f, std::numeric_limits<float>::denorm_min()}) {
        const std::string text = NumberText::shortest(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

TEST_P(NumberTextParse, AcceptsWholeDecimalNumbersOnly) {
    const ParseCase& param = GetParam();
    EXPECT_EQ(NumberText::parseDouble(param.text), param.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextParse,
    ::testing::Values(ParseCase{"Integer", "12", 12.0}, ParseCase{"Negative", "-12.5", -12.5},
                      ParseCase{"Exponent", "3e2", 300.0}, ParseCase{"SignedExponent", "25E-1", 2.5},
                      ParseCase{"NoLeadingDigit", ".5", 0.5}, ParseCase{"NoTrailingDigit", "5.", 5.0},
                      ParseCase{"Empty", "", std::nullopt}, ParseCase{"SignOnly", "-", std::nullopt},
                      ParseCase{"PointOnly", ".", std::nullopt}, ParseCase{"ExponentWithoutDigits", "1e", std::nullopt},
                      ParseCase{"Plus", "+1", std::nullopt}, ParseCase{"Hexadecimal", "0x10", std::nullopt},
                      ParseCase{"Infinity", "inf", std::nullopt}, ParseCase{"NotANumber", "nan", std::nullopt},
                      ParseCase{"LeadingSpace", " 1", std::nullopt}, ParseCase{"TrailingText", "1px", std::nullopt},
                      ParseCase{"BeyondADouble", "1e999", std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& parameter) { return std::string(parameter.param.name); });
