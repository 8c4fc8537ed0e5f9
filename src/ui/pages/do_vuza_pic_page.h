#pragma once
#include "elements/do_vuza_pic_page_rules.h"
#include "ui/pages/rules_page.h"

namespace kelvo::ui {
class CNumEdit;

// "图片属性": the position of a picture and its size, which only shows.
class CDoVuzaPicPage : public CRulesPage<CDoVuzaPic, DoVuzaPicPageRanges, DoVuzaPicPageControls> {
    Q_OBJECT
public:
    CDoVuzaPicPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    CNumEdit& widthEdit() { return *width_; }
    CNumEdit& heightEdit() { return *height_; }

protected:
    void FillKind(CDoVuzaPic& e, const DoVuzaPicPageRanges& ranges, const DoVuzaPicPageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    CNumEdit* width_;
    CNumEdit* height_;
};

}  // namespace kelvo::ui
