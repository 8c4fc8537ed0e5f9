# Fills in the AppStream file: version, and the screenshot's address and size read from the PNG.
# -DIN -DOUT -DPNG -DURL -DVERSION
file(READ ${PNG} ihdr OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${ihdr} 0 8 width_hex)
string(SUBSTRING ${ihdr} 8 8 height_hex)
math(EXPR SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR SCREENSHOT_HEIGHT "0x${height_hex}")
set(SCREENSHOT_URL ${URL})
set(PROJECT_VERSION ${VERSION})
configure_file(${IN} ${OUT} @ONLY)
