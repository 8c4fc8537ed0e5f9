/*
 * Makes a text element the same way AddText does, but returns it to the caller instead of adding
 * it to a screen.
 */
#include "elements/chars.h"
#include "text_element_factory.h"

namespace kelvo::image_test {

std::unique_ptr<CBase> MakeTextElement(std::string gbk, int x, int y, int protocol) {
    auto e = std::make_unique<CChars>(protocol);
    e->text = std::move(gbk);
    e->x = x;
    e->y = y;
    e->Place(DotsToPixels(x), DotsToPixels(y));  // sets textLength
    return e;
}

}  // namespace kelvo::image_test
