#pragma once

#include "DictionaryStores.h"

#include <string>
#include <vector>

namespace lumeqa::exports {

// Merges a character, one of its readings and phrases with that reading into the phrase map
// (character -> reading lines "reading phrase phrase ..."), as the add-phrase dialog's Add
// button does; and the text of the whole map as the phrase table file holds it. GB18030.
class PhraseAdder {
  public:
    struct Result {
        // The status line (replacing the previous one).
        std::string status;
        // The message boxes shown, one per refused word, in order.
        std::vector<std::string> messages;
        // The character as it was used (written back into its edit when it was cut).
        std::string character;
        bool characterCut = false;
        // The phrases edit is emptied (the input was taken).
        bool phrasesTaken = false;
    };

    explicit PhraseAdder(StringMap& phraseMap) : map_(phraseMap) {}

    Result Add(const std::string& character, const std::string& reading,
               const std::string& phrases);

    // Every entry as "." + character + value + "\r\n", in ascending byte order of "." +
    // character.
    static std::string TableText(const StringMap& phraseMap);

  private:
    StringMap& map_;
};

} // namespace lumeqa::exports
