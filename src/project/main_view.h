#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/base.h"
#include "support/archive.h"

namespace kelvo {

// One numbered screen of the project and the elements placed on it.
class CMainView : public CObject {
public:
    // The numbers and description length the editor gives a screen.
    static constexpr std::uint16_t kMinNumber = 1;
    static constexpr std::size_t kMaxDescriptionBytes = 65535;

    CMainView() = default;
    CMainView(std::uint16_t number, std::string description);

    const char* ClassName() const override { return "CMainView"; }
    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    std::vector<std::unique_ptr<CBase>> elements;
    std::uint16_t number = 0;
    std::string description;                  // GBK
    std::vector<std::uint8_t> downloadOrder;  // scratch of the image builder, never stored
    std::int16_t upTarget = 0;
    std::int16_t downTarget = 0;
};

}  // namespace kelvo
