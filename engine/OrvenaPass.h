#pragma once

#include "ClusterJoiner.h"
#include "ConversionRequest.h"
#include "ConversionResult.h"
#include "LayoutEmitter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class Engine;

// The Orvena pass: the text in the Orvena notation, with the layouts, spacing and word
// handling of the standard pass. Readings are plain text from the Orvena tables, and the case
// options apply to the ASCII text of the input as well. It writes into the result of its
// conversion only.
class OrvenaPass {
  public:
    OrvenaPass(Engine& engine, const ConversionRequest& request, ConversionResult& out)
        : engine_(engine), conversion_(out), options_(request.Options),
          layout_(out.WordPinyin, out.WordHanzi, wordPending_, request.MarkLeft,
                  request.MarkRight) {}

    void Run(std::string_view text);

  private:
    void AsciiByte(unsigned char c, std::string& result);
    void DoubleByte(std::string_view text, size_t& i, std::string& result);
    // Trimming and the capital of a reading from the tables.
    void FinishTableReading(std::string& reading) const;
    // Case, initials and replacements, then the character is emitted.
    void EmitWithReading(std::string_view character, std::string& reading, std::string& result,
                         bool finishForms);
    void EndOfPass(std::string& result);

    Engine& engine_;
    ConversionResult& conversion_;
    const uint32_t options_;
    bool wordPending_ = false; // a word is being collected (segmentation mode)
    LayoutEmitter layout_;     // with the word buffers of the result and the separators
    std::string secondLine_;
    bool previousAscii_ = false;
    bool capitaliseNext_ = true;
    ClusterJoiner joiner_;
    bool lastAsItself_ = false; // the last character was placed as it stands
};

} // namespace lumeqa
