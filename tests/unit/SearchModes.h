#pragma once

#include "Engine.h"
#include "Options.h"
#include "PassRequest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

// For the engine tests that run once with the indexed searches and once with the literal ones
// (the parameter is the engine's SetLiteralSearches switch).
namespace lumeqa::test {

// The name of a search mode in the test's name.
inline std::string SearchModeName(const ::testing::TestParamInfo<bool>& p) {
    return p.param ? "Literal" : "Indexed";
}

// Converts a UTF-8 text with the standard pass and the switches of `request` (its options
// word replaced) and returns the result in UTF-8.
inline std::string ConvertUtf8(Engine& engine, std::string_view text,
                               uint32_t options = OptToneDigits,
                               ConversionRequest request = PassRequest(0)) {
    request.Options = options;
    return U(engine.Convert(request, G(text)).Text);
}

} // namespace lumeqa::test
