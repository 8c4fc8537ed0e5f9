#pragma once
#include "elements/picture_page_rules.h"
#include "ui/pages/rules_page.h"

class CNumEdit;

namespace kelvo::ui {

// "图片属性": the position of a picture and its size, which only shows.
class CPicturePage : public CRulesPage<CDoVuzaPic, PicturePageRanges, PicturePageControls> {
    Q_OBJECT
public:
    CPicturePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    CNumEdit& widthEdit() { return *width_; }
    CNumEdit& heightEdit() { return *height_; }

protected:
    void FillKind(CDoVuzaPic& e, const PicturePageRanges& ranges, const PicturePageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    CNumEdit* width_;
    CNumEdit* height_;
};

}  // namespace kelvo::ui
