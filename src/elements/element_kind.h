#pragma once
#include <cstdint>
#include <string_view>

namespace kelvo {

// Kind code of an element: the first byte of its file record and of its image directory entry.
enum class ElementKind : std::uint8_t {
    Chars = 1,
    Register = 2,
    Light = 3,
    Function = 4,
    DoVuzaPic = 5,
    Bar = 6,
    Tide = 7,
    Dynamic = 8,
};

// The kind's name as the editor's insert commands show it (UTF-8).
constexpr std::string_view ElementKindCaption(ElementKind kind) {
    switch (kind) {
        case ElementKind::Chars: return "文本";
        case ElementKind::Register: return "寄存器";
        case ElementKind::Light: return "指示灯";
        case ElementKind::Function: return "功能键";
        case ElementKind::DoVuzaPic: return "图片";
        case ElementKind::Bar: return "棒状图";
        case ElementKind::Tide: return "趋势图";
        case ElementKind::Dynamic: return "动态文本";
    }
    return "元件";
}

class CChars;
class CRegister;
class CLight;
class CFunction;
class CDoVuzaPic;
class CBar;
class CTide;
class CDynamic;

// Lets the editor pick a property page per kind without switching on the kind code.
class ElementVisitor {
public:
    virtual ~ElementVisitor() = default;
    virtual void Visit(CChars&) {}
    virtual void Visit(CRegister&) {}
    virtual void Visit(CLight&) {}
    virtual void Visit(CFunction&) {}
    virtual void Visit(CDoVuzaPic&) {}
    virtual void Visit(CBar&) {}
    virtual void Visit(CTide&) {}
    virtual void Visit(CDynamic&) {}
};

}  // namespace kelvo
