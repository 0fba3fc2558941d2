#pragma once

#include "CDialog.h"

#include <QFont>
#include <QRect>

#include <string>

namespace lumeqa::exports {

// The edit-reading dialog (template 144): the character in red and its stored reading split
// into an initial, a final and a tone box; moving the mouse over a box opens the list of
// choices for that part. OK gives the three parts joined as the new stored reading.
class CEditPinyinDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 144;
    static constexpr int CharacterBox = 1056;
    static constexpr int InitialBox = 1057;
    static constexpr int FinalBox = 1060;
    static constexpr int ToneBox = 1061;
    static constexpr int Frame = 1065;
    static constexpr int InitialsList = 1066;
    static constexpr int FinalsList = 1064;
    static constexpr int TonesList = 1063;
    // The height of the initials and finals lists, and of one tone in the tones list.
    static constexpr int ListHeight = 200;
    static constexpr int ToneItemHeight = 18;

    // The character (GB18030) and its stored reading (as zhong1); the font size in pixels.
    CEditPinyinDlg(std::string character, std::string reading, int fontSize,
                   QWidget* parent = nullptr);

    // After OK: the edited stored reading.
    const std::string& Reading() const { return reading_; }

    // What a mouse move does at a point in the coordinates of the boxes' parent (the boxes
    // pass their moves on).
    void MouseAt(QPoint dialogPoint);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void ShowList(int id, const QRect& below, int left, int right, int height);

    std::string character_;
    std::string reading_;
    int fontSize_;
    QFont font_;
    QRect initialRect_;
    QRect finalRect_;
    QRect toneRect_;
};

} // namespace lumeqa::exports
