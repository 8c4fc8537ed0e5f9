/*
 * Maps protocol numbers to the fixed name table and builds the status-bar text from a name and a
 * driver version. Only numbers 1 to 46 have stored names; every other number, 0 and 47 to 260
 * included, yields an empty name.
 */
#include "protocols/protocol_catalogue.h"

#include <array>

namespace kelvo {
namespace {

// Row index = protocol number - 1; rows 47 to 260 are empty.
constexpr std::array<std::string_view, ProtocolCatalogue::kNamed> kNames = {
    "ECOSTEP",
    "西门子S7-200 系列",
    "Modbus RTU",
    "三菱(FX 1S系列)",
    "欧姆龙(CPM/CQM系列)",
    "松下(FPM/FP1/FP0)",
    "光洋S系列",
    "施耐德(Micro/Neza/Twido)",
    "宇电 (AI)",
    "永宏(MU/MA)",
    "LG Master-K Cnet",
    "LG Modbus(K80/K120)",
    "台达 (DVP)",
    "自由机型",
    "AB_DF1",
    "Modbus ASCII",
    "SAIA S-BUS",
    "LG Master-K CPU",
    "Modbus RTU Extend",
    "Emerson PLC EC20",
    "Modbus Server",
    "LG Glofa Cnet",
    "VIGOR",
    "KEYENCE KV1000",
    "和利时(G3系列)",
    "日立(HITACHI)",
    "欧姆龙(CP1H)",
    "台安(TP03)",
    "KDN-k3",
    "KINCO",
    "KTC",
    "OEMax",
    "GE-SNPX",
    "德维森V80",
    "Haiwell",
    "IDEC",
    "KEYENCE KV16DT",
    "三菱(FX 2N系列)",
    "三菱(FX 3U系列)",
    "嘉泰",
    "PeltoMaster",
    "FUJi SPB",
    "HDJZ06",
    "ABB ACS800",
    "QZ一体机128",
    "QZ一体机192",
};

}  // namespace

std::string_view ProtocolCatalogue::Name(int protocol) {
    // Guards the array index: kNames holds kNamed entries, with protocol n at n − 1.
    if (protocol < 1 || protocol > kNamed) return {};
    return kNames[static_cast<std::size_t>(protocol - 1)];
}

std::string ProtocolCatalogue::StatusText(int protocol, std::uint8_t driverVersion) {
    // An unnamed protocol still gets the dot and version: protocol 0 with version 2 gives ".2".
    return std::string(Name(protocol)) + "." + std::to_string(driverVersion);
}

}  // namespace kelvo
