#pragma once

#include "ConversionRequest.h"

#include <cstdint>

namespace lumeqa::test {

// A request for the tests of one pass: the options word and the pass, the switches as a fresh
// request has them, and no segmentation before the pass (the tests give segmented text where
// they need it).
inline ConversionRequest
PassRequest(uint32_t options, ConversionRequest::Pass pass = ConversionRequest::Pass::Standard) {
    ConversionRequest request;
    request.ChosenPass = pass;
    request.Options = options;
    request.SegmentFirst = false;
    return request;
}

} // namespace lumeqa::test
