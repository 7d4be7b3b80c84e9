# Every picture of the window, drawn by us as SVG; embedded in the program.
set(AMORINE_ASSET_FILES
)
