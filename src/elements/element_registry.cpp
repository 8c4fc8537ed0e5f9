/*
 * Turns a class name stored in a project into a new element of that kind, with the defaults of a
 * protocol. CreateElement scans the constant table of name and factory rows in order and calls the
 * factory of the first exact match. A name the table lacks gives null.
 */
#include "elements/element_registry.h"

#include <array>
#include <functional>

#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"

namespace kelvo {
namespace {

struct ElementClass {
    std::string_view name;
    std::unique_ptr<CBase> (*create)(int protocol);
};

// One instantiation per element kind, so each table row can hold a plain function pointer.
template <class T>
std::unique_ptr<CBase> Make(int protocol) {
    return std::make_unique<T>(protocol);
}

// Every element class that a project file may hold. Each kind adds its row here.
constexpr std::array kElementClasses{
    ElementClass{"CChars", &Make<CChars>},         ElementClass{"CRegister", &Make<CRegister>},
    ElementClass{"CLight", &Make<CLight>},         ElementClass{"CFunction", &Make<CFunction>},
    ElementClass{"CDoVuzaPic", &Make<CDoVuzaPic>}, ElementClass{"CBar", &Make<CBar>},
    ElementClass{"CTide", &Make<CTide>},           ElementClass{"CDynamic", &Make<CDynamic>},
};

}  // namespace

std::unique_ptr<CBase> CreateElement(std::string_view className, int protocol) {
    for (const auto& c : kElementClasses) {
        if (c.name == className) return c.create(protocol);
    }
    return nullptr;
}

}  // namespace kelvo
