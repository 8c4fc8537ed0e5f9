#pragma once
#include <cstdint>

namespace kelvo {

// Kind code of an element: the first byte of its file record and of its image directory entry.
enum class ElementKind : std::uint8_t {
    Text = 1,
    Register = 2,
    Light = 3,
    Function = 4,
    Picture = 5,
    Bar = 6,
    Trend = 7,
    Dynamic = 8,
};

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
