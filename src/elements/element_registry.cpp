#include "elements/element_registry.h"

#include <array>
#include <functional>

namespace kelvo {
namespace {

struct ElementClass {
    std::string_view name;
    std::unique_ptr<CBase> (*create)();
};

template <class T>
std::unique_ptr<CBase> Make() {
    return std::make_unique<T>();
}

// Every element class that a project file may hold. Each kind adds its row here.
constexpr std::array<ElementClass, 0> kElementClasses{};

}  // namespace

std::unique_ptr<CBase> CreateElement(std::string_view className) {
    for (const auto& c : kElementClasses) {
        if (c.name == className) return c.create();
    }
    return nullptr;
}

}  // namespace kelvo
