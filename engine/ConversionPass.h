#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa {

class Engine;

// The standard pass: turns a text and an options word into the result text, character by
// character, in one of the five layouts.
class ConversionPass {
  public:
    ConversionPass(Engine& engine, uint32_t options) : engine_(engine), options_(options) {}

    void Run(std::string& text, std::string& result);

  private:
    void AsciiByte(unsigned char c, std::string& result);
    void DoubleByte(std::string_view text, size_t& i, std::string& result);
    // The post-processing of a reading that came from the dictionaries: trimmed, sandhi, tone
    // marks or zhuyin, tone digit, capital.
    void FinishDictionaryReading(std::string& reading, std::string_view window);
    void RenderStoredReading(std::string& reading);
    // The same followed by FinishForms, answered from the pass's cache when it can be.
    std::string_view FinishedDictionaryReading(std::string& reading, std::string_view window);
    // Case, print forms, initials only and the replacement list.
    void FinishForms(std::string& reading);
    // Places the character with its finished reading, with the spaces around it.
    void Emit(std::string_view character, std::string_view reading, std::string& result);
    void EndOfPass(std::string& result);

    Engine& engine_;
    const uint32_t options_;
    std::string secondLine_;
    const uint8_t* flags_ = nullptr;
    std::string phraseReading_, nextReading_;
    bool previousAscii_ = false;
};

} // namespace lumeqa
