#include "MainLayout.h"

#include "CDialog.h"
#include "CSplitterBar.h"
#include "ControlIds.h"
#include "ResourceImages.h"

#include <QWidget>

#include <algorithm>

namespace lumeqa::app {

bool MainLayout::InOptionArea(int id) {
    return id >= ids::FirstOption && id <= ids::LastOption;
}

bool MainLayout::InButtonRow(int id) {
    return id == ids::Convert || id == ids::Copy || id == ids::About || id == ids::ResultLabel;
}

QWidget* MainLayout::Control(int id) const {
    return window_.Control(id);
}

void MainLayout::Open(QSize client, controls::CSplitterBar* splitter) {
    splitter_ = splitter;
    initial_ = client;
    saved_ = QSize(0, 0);
    collapsed_ = false;
    optionHome_.clear();
    for (const auto& c : window_.Controls())
        if (InOptionArea(c.control->id))
            optionHome_.try_emplace(c.control->id, c.widget->pos());
    RecordBoxes();
}

void MainLayout::RecordBoxes() {
    if (QWidget* input = Control(ids::InputBox))
        inputRect_ = input->geometry();
    if (QWidget* result = Control(ids::ResultBox))
        resultRect_ = result->geometry();
}

void MainLayout::ShowOptionArea(bool shown) {
    if (shown) {
        for (QWidget* w : hiddenWithArea_)
            w->show();
        hiddenWithArea_.clear();
        return;
    }
    for (const auto& c : window_.Controls()) {
        if (!InOptionArea(c.control->id) || c.widget->isHidden())
            continue;
        c.widget->hide();
        hiddenWithArea_.push_back(c.widget);
    }
}

void MainLayout::MoveOptionArea(int below) {
    // Each control goes to where it stood at opening, moved down by the window's extra height,
    // so that a second enlarged size does not move it twice.
    for (const auto& c : window_.Controls()) {
        auto home = optionHome_.find(c.control->id);
        if (home != optionHome_.end())
            c.widget->move(home->second.x(), home->second.y() + below);
    }
}

void MainLayout::PlaceButtonRow(int bottom) {
    for (const auto& c : window_.Controls()) {
        if (!InButtonRow(c.control->id))
            continue;
        QRect r = c.widget->geometry();
        c.widget->move(r.x(), bottom - r.height());
    }
}

void MainLayout::PlaceBoxes(int width) {
    QWidget* input = Control(ids::InputBox);
    QWidget* result = Control(ids::ResultBox);
    QWidget* copy = Control(ids::Copy);
    if (!input || !result || !copy)
        return;
    input->setGeometry(inputRect_.x(), inputRect_.y(), width, inputRect_.height());
    inputRect_ = input->geometry();
    const int top = inputRect_.y() + inputRect_.height() + BoxGap;
    const int bottom = copy->geometry().y() - BoxGap;
    result->setGeometry(resultRect_.x(), top, width, std::max(0, bottom - top));
    resultRect_ = result->geometry();
}

void MainLayout::PlaceCollapseButton() {
    QWidget* button = Control(ids::Collapse);
    if (!button)
        return;
    const QRect r = resultRect_;
    button->setGeometry(r.x() + r.width() - CollapseButtonSize.width(),
                        r.y() + r.height() + CollapseButtonGap, CollapseButtonSize.width(),
                        CollapseButtonSize.height());
}

void MainLayout::Finish() {
    QWidget* bar = Control(ids::ProgressBar);
    QWidget* input = Control(ids::InputBox);
    if (!bar || !input)
        return;
    const QRect r = input->geometry();
    const QRect under(r.x(), r.y() + r.height() + 1, r.width(), BarHeight);
    bar->setGeometry(under);
    if (splitter_) {
        splitter_->setGeometry(under);
        int boxes = r.height();
        if (QWidget* result = Control(ids::ResultBox))
            boxes += result->height();
        splitter_->SetRange(SplitterMinimum, boxes);
    }
}

void MainLayout::Layout(int cx, int cy, bool force) {
    const int w0 = initial_.width();
    const int h0 = initial_.height();
    if (cy > h0 + 1) {
        if (!force && cx == saved_.width())
            return;
        saved_ = QSize(cx, cy);
        if (!collapsed_) {
            ShowOptionArea(true);
            if (!force)
                MoveOptionArea(cy - h0);
            PlaceButtonRow(cy - ButtonsAboveBottom);
        } else {
            ShowOptionArea(false);
            PlaceButtonRow(cy - CollapsedButtonsAboveBottom);
        }
        PlaceBoxes(saved_.width() - BoxMargin);
        PlaceCollapseButton();
    } else if (cx == w0) {
        if (!force && saved_.width() == 0)
            return;
        if (!collapsed_) {
            ShowOptionArea(true);
            if (!force)
                MoveOptionArea(cy - h0);
            PlaceButtonRow(cy - ButtonsAboveBottom);
        } else {
            ShowOptionArea(false);
            PlaceButtonRow(cy - CollapsedButtonsAboveBottom);
        }
        PlaceBoxes(w0 - BoxMargin);
        saved_ = QSize(0, 0);
        PlaceCollapseButton();
    }
    Finish();
}

void MainLayout::SetCollapseImage() {
    window_.SetBitmap(ids::Collapse,
                      ResourceImages::Bitmap(collapsed_ ? ResourceImages::OptionsHidden
                                                        : ResourceImages::OptionsShown));
}

void MainLayout::OnSize(platform::WPARAM kind, int cx, int cy) {
    if (kind == platform::SIZE_MINIMIZED)
        return;
    if (collapsed_) {
        collapsed_ = false;
        SetCollapseImage();
        // The option area comes back laid out for the size the window had before: the
        // opening size when it was collapsed there (no enlarged size is saved then).
        if (cy > initial_.height() + 1)
            Layout(initial_.width(), initial_.height(), true);
        else if (cx == initial_.width())
            Layout(saved_.width() ? saved_.width() : initial_.width(),
                   saved_.width() ? saved_.height() : initial_.height(), true);
    }
    Layout(cx, cy, false);
    window_.update();
}

void MainLayout::ToggleCollapse() {
    collapsed_ = !collapsed_;
    SetCollapseImage();
    const QSize client = window_.size();
    saved_.setWidth(client.width());
    Layout(client.width(), client.height(), true);
}

void MainLayout::SplitterMoved(int distance) {
    QWidget* input = Control(ids::InputBox);
    QWidget* result = Control(ids::ResultBox);
    if (!input || !result)
        return;
    QRect r = input->geometry();
    r.setHeight(r.height() + distance);
    input->setGeometry(r);
    QRect s = result->geometry();
    s.setTop(s.top() + distance);
    result->setGeometry(s);
    window_.update();
    if (QWidget* bar = Control(ids::ProgressBar))
        bar->setGeometry(r.x(), r.y() + r.height() + 1, r.width(), BarHeight);
    window_.repaint();
}

} // namespace lumeqa::app
