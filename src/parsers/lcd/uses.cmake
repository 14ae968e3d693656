# What this format's library may use (read by the top CMakeLists.txt); a
# format lists no other format's folder, only shared decoding.
set(OBS_USES records derived parsers)
set(OBS_TEST_USES intermediate pass1)  # its tests: its values sent through pass 1 and back
