#pragma once
// Base of every element kind's property page (each one a CRulesPage of its kind's rules). The page
// edits a copy of the selected element: its controls are bound to the copy's fields. A change of a
// control runs the kind's rules on the copy (page_rules.h) and pushes one undo step that puts the copy in place of the
// element; repeated changes of one control fold into one step. The document's change event then refills the page and
// redraws the canvas, after an edit, an undo or a protocol change alike.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "elements/page_rules.h"
#include "protocols/protocol_context.h"
#include "support/num_edit_rules.h"
#include "ui/widgets/number_pair.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QVBoxLayout;

namespace kelvo {
class CBase;
}

namespace kelvo::ui {
class CNumEdit;
class CNumSpinCtrl;

class CDorvaDoc;

// The element the page edits now (the live object in the project); null when none.
using ElementLocator = std::function<CBase*()>;

class CElementPage : public QWidget {
    Q_OBJECT
public:
    // `title` names the page's group and its undo steps.
    CElementPage(CDorvaDoc& doc, ElementLocator locate, const QString& title, QWidget* parent = nullptr);
    ~CElementPage() override;

    // Loads `element` into the page: a fresh copy, every control bound to it and shown.
    void FillPropertyPanel(const CBase& element);
    // The copy the controls are bound to; null before the first fill.
    const CBase* edited() const { return element_.get(); }

    CNumEdit& xEdit() { return *x_; }
    CNumEdit& yEdit() { return *y_; }

protected:
    // What filling does to the data (values brought into their ranges, ...).
    virtual void FillData(CBase& element, const ProtocolContext& ctx) = 0;
    // Binds and shows the kind's own controls from the copy.
    virtual void FillControls(CBase& element, const ProtocolContext& ctx) = 0;
    // The kind's rules after a control changed the copy; `before` is the copy before the change.
    virtual PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) = 0;
    // The X and Y ranges.
    virtual PositionRanges PositionRangesFor(const CBase& element, const ProtocolContext& ctx) const = 0;

    // A control changed the copy: rules, undo step, refill. `control` keys the merging.
    void Edited(const QObject* control);
    // The columns of groups side by side below the title; column 0 starts with "坐标". The
    // property area is wide and low, so a page puts its groups in a few columns.
    QVBoxLayout& Column(int index);
    // The first column, for pages that stack their groups.
    QVBoxLayout& body() { return Column(0); }
    ProtocolContext Context() const;
    CDorvaDoc& document() { return doc_; }
    // A short note in the window's status bar.
    void ShowStatus(const QString& message);

    // Width of a number box: five digits and a sign.
    static constexpr int kNumberWidth = kNumberBoxWidth;
    // A label, a number box and its arrows in `row` of `grid`; a change of the box is an edit.
    CNumEdit* AddNumberRow(QGridLayout& grid, int row, const QString& caption, CNumSpinCtrl** spin = nullptr);
    // A number box beside another in `grid` (no label).
    CNumEdit* AddNumberAt(QGridLayout& grid, int row, int column, CNumSpinCtrl** spin = nullptr);
    // A check box whose click writes 0 or 1 into the field bound by BindCheck.
    QCheckBox* AddCheck(const QString& caption, QWidget* parent);
    // The "特性" group of the kinds drawn in glyphs: "倍角" and "反相" side by side.
    QGroupBox* AddAttributesGroup(QCheckBox*& doubleSize, QCheckBox*& inverse);
    void BindCheck(QCheckBox& box, std::uint8_t* field);
    // Binds a number box to `field` with `range` and shows `value`, unless the user is typing that
    // value in it right now (the refill after each keystroke leaves the text alone).
    static void ShowNumber(CNumEdit& edit, NumBinding field, NumberBoxRange range, std::int64_t value);

private:
    void Refill(const CBase& element);
    void Commit(CBase& live, const QObject* control);

    CDorvaDoc& doc_;
    ElementLocator locate_;
    QString title_;
    QWidget* group_;
    QHBoxLayout* columns_;
    std::vector<QVBoxLayout*> columnLayouts_;
    CNumEdit* x_;
    CNumEdit* y_;
    std::unique_ptr<CBase> element_;  // the copy the controls are bound to
    std::unique_ptr<CBase> before_;   // the copy as the page showed it last
    std::map<const QCheckBox*, std::uint8_t*> checks_;
    bool filling_ = false;
    bool committing_ = false;  // the page's own step is being pushed
};

}  // namespace kelvo::ui
