#pragma once
#include "ui/pages/element_page.h"

class CNumEdit;

namespace kelvo::ui {

// "图片属性": the position of a picture and its size, which only shows.
class CPicturePage : public CElementPage {
    Q_OBJECT
public:
    CPicturePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    CNumEdit& widthEdit() { return *width_; }
    CNumEdit& heightEdit() { return *height_; }

protected:
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;

private:
    CNumEdit* width_;
    CNumEdit* height_;
};

}  // namespace kelvo::ui
