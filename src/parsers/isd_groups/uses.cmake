# The decoding that several formats share: what its library may use (read by
# the top CMakeLists.txt); the formats that decode ISD groups list it.
set(OBS_USES records derived parsers)
set(OBS_TEST_USES samson pass1)  # its tests: its values sent through pass 1 and back
set(OBS_SHARED TRUE)
