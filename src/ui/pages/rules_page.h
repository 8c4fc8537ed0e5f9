#pragma once
// A property page driven by one kind's page rules (elements/page_rules.h): the page base calls
// the rules' fill, ranges and apply steps on the copy, the kind's page shows the copy with the
// ranges and controls the rules give.
#include "elements/page_rules.h"
#include "ui/pages/element_page.h"

namespace kelvo::ui {

template <class Element, class Ranges, class Controls>
class CRulesPage : public CElementPage {
public:
    using Rules = PageRules<Element, Ranges, Controls>;

    CRulesPage(const Rules& rules, CDorvaDoc& doc, ElementLocator locate, const QString& title,
               QWidget* parent = nullptr)
        : CElementPage(doc, std::move(locate), title, parent), rules_(rules) {}

protected:
    // Binds and shows the kind's own controls from the copy.
    virtual void FillKind(Element& element, const Ranges& ranges, const Controls& controls,
                          const ProtocolContext& ctx) = 0;

    void FillData(CBase& element, const ProtocolContext& ctx) final { rules_.fill(Of(element), ctx); }
    void FillControls(CBase& element, const ProtocolContext& ctx) final {
        Element& e = Of(element);
        FillKind(e, rules_.ranges(ctx, e), rules_.controls(ctx, e), ctx);
    }
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override {
        return rules_.apply(Of(element), static_cast<const Element&>(before), ctx);
    }
    PositionRanges PositionRangesFor(const CBase& element, const ProtocolContext& ctx) const final {
        return rules_.ranges(ctx, static_cast<const Element&>(element));
    }

    static Element& Of(CBase& element) { return static_cast<Element&>(element); }

private:
    const Rules& rules_;
};

}  // namespace kelvo::ui
