#pragma once

namespace lumeqa::platform {
class CDialog;
}

namespace lumeqa::app {

// How the main window's option controls look in kana mode: the pinyin-only controls hidden,
// the layout captions speaking of kana, 1014 and 1011 standing for all conversions and romaji.
// The result box's wrapping is the caller's.
class KanaLook {
  public:
    explicit KanaLook(platform::CDialog& window) : window_(window) {}

    void Apply(bool on);
    // Check box 1011 was clicked: in kana mode it is the romaji switch, which shows the case
    // radios and the side-by-side layouts; otherwise it restores the side-by-side captions.
    void HanziOnlyClicked(bool kanaMode);

  private:
    platform::CDialog& window_;
};

} // namespace lumeqa::app
