# Writes the C++ source that holds NOAA's station list as one text:
#   cmake -DINPUT=data/ghcnh-station-list.csv -DOUTPUT=station_list_text.cpp -P station_list_source.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r" "" text "${text}")
file(WRITE "${OUTPUT}"
     "// NOAA's station list, made from data/ghcnh-station-list.csv when the program is built.\n"
     "#include \"run/station_list.h\"\n\n"
     "namespace obs {\n\n"
     "const std::string_view station_list_text = R\"station_list(${text})station_list\";\n\n"
     "}  // namespace obs\n")
