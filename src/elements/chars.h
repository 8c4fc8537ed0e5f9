#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "elements/base.h"

namespace kelvo {

// Longest text the property page accepts, in bytes.
inline constexpr std::size_t kCharsTextLimit = 24;

// A fixed GBK text on a screen, optionally double size and inverted.
class CChars : public CBase {
public:
    // The text a new element gets on the canvas.
    static constexpr std::string_view kNewText = "\xCE\xC4\xD7\xD6\xB4\xAE";  // "文字串" in GBK

    explicit CChars(int protocol);
    // Created on the canvas at a point in canvas pixels.
    CChars(int protocol, Point canvasPoint, std::string gbkText);
    // The copy the screen copy command makes: no compiled record.
    CChars(const CChars& other);
    CChars& operator=(const CChars&) = delete;

    const char* ClassName() const override { return "CChars"; }
    std::unique_ptr<CBase> Clone() const override { return std::make_unique<CChars>(*this); }
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    void Relocate(RelocationBases& bases) override;
    void ComputeCompiledSize() override;
    void EncodeData(ImageTables& tables) override;
    void BuildCompiled(CompileContext& ctx) override;
    void Place(int left, int top) override;

    // Property page rules.
    // Largest X and Y the page accepts for the element's current size.
    PositionLimits PositionLimitsOn(CanvasSize canvas) const;
    // Takes a new position in dots from the page.
    void SetPosition(int xDots, int yDots);
    // Takes the page's text (cut to kCharsTextLimit bytes) and keeps the element on the canvas;
    // true when it had to move.
    bool SetText(std::string_view gbkText, CanvasSize canvas);
    bool SetDoubleSize(bool on, CanvasSize canvas);

    std::uint8_t textLength = 0;  // bytes of `text` that the element shows and compiles
    std::string text;             // GBK

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // The text dot by dot from the panel's glyphs.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    // A record carries at most 255 text bytes; a longer text compiles cut at a character boundary.
    void UpdateTextLength();
};

}  // namespace kelvo
