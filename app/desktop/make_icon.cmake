# Writes the application icon: the logo's shapes in the accent colour on a
# rounded dark square, square for the icon theme (the logo itself is one
# colour, taller than wide, and tinted by the program when it draws it).
#   cmake -DLOGO=logo.svg -DOUT=icon.svg -P make_icon.cmake
file(READ "${LOGO}" logo)
string(REGEX MATCHALL "<path[^>]*/>" paths "${logo}")
if(NOT paths)
  message(FATAL_ERROR "no shapes in ${LOGO}")
endif()
string(JOIN "\n    " shapes ${paths})
string(REPLACE "fill=\"#000000\"" "fill=\"#cba6f7\"" shapes "${shapes}")
file(WRITE "${OUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">
  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"12\" fill=\"#1e1e2e\"/>
  <g transform=\"translate(11 9) scale(0.875)\">
    ${shapes}
  </g>
</svg>
")
