# What this format's library may use (read by the top CMakeLists.txt); a
# format lists no other format's folder, only shared decoding.
set(OBS_USES records derived parsers parsers/isd_groups)
