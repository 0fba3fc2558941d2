#include "PassRunner.h"

#include "Engine.h"

namespace lumeqa::app {

PassRunner::Pass PassRunner::Choice() const {
    if (kanaMode_)
        return Pass::Kana;
    if (engine_.OrvenaOn && engine_.WubiOutput == 0)
        return Pass::Orvena;
    return Pass::Standard;
}

void PassRunner::Run(const std::string& text, std::uint32_t options, std::string& result) const {
    std::string source = text;
    result.clear();
    switch (Choice()) {
    case Pass::Kana:
        engine_.ConvertTextKana(source, options, result);
        break;
    case Pass::Orvena:
        engine_.ConvertTextOrvena(source, options, result);
        break;
    case Pass::Standard:
        engine_.ConvertText(source, options, result);
        break;
    }
}

} // namespace lumeqa::app
