# Rewrites ISD archive records (one a line, as in NOAA's USAF-WBAN-YEAR files)
# into rows of GHCNh version 1.1.0 (329 pipe-separated columns, the header
# first), by the column list of NCEI's ghcnh-columns document, which names the
# ISD group each column comes from: temperature from TMP, dew_point_temperature
# from DEW, station_level_pressure and altimeter from MA1, sea_level_pressure
# from SLP, wind_direction and wind_speed from WND (type C a calm: direction
# 999 with the code C; type V without a direction: 999 with the code V),
# precipitation from the first AA group of one hour (condition 2, a trace: the
# code T), sky_condition from GF1, sky_cover_layer_n from GA, sky_cover_summation_n
# from GD (its coverage code 1 as the category and its code, "BKN:07", then
# ";" and its coverage code 2, the oktas), ceiling_height from CIG. Values are written in the units GHCNh
# writes (degrees Celsius, hectopascals, metres per second and millimetres to
# a tenth, metres), each with its record's quality code, its report type
# (FM-15 as FM15) and source 343 (NCEI's ASOS/AWOS); the remarks go to REM.
#
#   gzip -dc 725300-94846-2014.gz | awk -f isd_to_ghcnh.awk > GHCNh_USW00094846_2014.psv
BEGIN {
  OFS = "|"
  leading = "STATION Station_name DATE Year Month Day Hour Minute LATITUDE LONGITUDE ELEVATION"
  elements = "temperature dew_point_temperature station_level_pressure sea_level_pressure wind_direction " \
             "wind_speed wind_gust precipitation relative_humidity wet_bulb_temperature pres_wx_MW1 pres_wx_MW2 " \
             "pres_wx_MW3 pres_wx_AU1 pres_wx_AU2 pres_wx_AU3 pres_wx_AW1 pres_wx_AW2 pres_wx_AW3 snow_depth " \
             "visibility altimeter pressure_3hr_change sky_condition sky_condition_baseht ceiling_height " \
             "sky_cover_layer_1 sky_cover_layer_2 sky_cover_layer_3 sky_cover_layer_4 sky_cover_layer_baseht_1 " \
             "sky_cover_layer_baseht_2 sky_cover_layer_baseht_3 sky_cover_layer_baseht_4 sky_cover_summation_1 " \
             "sky_cover_summation_2 sky_cover_summation_3 sky_cover_summation_4 sky_cover_summation_baseht_1 " \
             "sky_cover_summation_baseht_2 sky_cover_summation_baseht_3 sky_cover_summation_baseht_4 " \
             "precipitation_5_minute precipitation_15_minute precipitation_3_hour precipitation_6_hour " \
             "precipitation_9_hour precipitation_12_hour precipitation_15_hour precipitation_18_hour " \
             "precipitation_21_hour precipitation_24_hour REM"
  count = split(leading, names, " ")
  e = split(elements, element_names, " ")
  split("_Measurement_Code _Quality_Code _Report_Type _Source_Code _Source_Station_ID", suffixes, " ")
  for (i = 1; i <= e; i++) {
    names[++count] = element_names[i]
    for (k = 1; k <= 5; k++) names[++count] = element_names[i] suffixes[k]
  }
  header = names[1]
  for (i = 2; i <= count; i++) header = header "|" names[i]
  for (i = 1; i <= count; i++) column[names[i]] = i
  print header
  n = split("AA14=8 AB11=7 AC11=3 AD11=19 AE11=12 AG11=4 AH16=15 AI16=15 AJ11=14 AK11=12 AL14=7 AM11=18 AN11=9 AO14=8 AP14=6 AT18=9 AU19=8 AW19=3 AX16=6 AY12=5 AZ12=5 CB12=10 CF13=6 CG13=8 CH12=15 CI11=28 CN12=18 CN34=16 CO11=5 CO29=8 CR11=7 CT13=7 CU13=13 CV13=26 CW11=14 CX13=26 ED11=8 GA16=13 GD16=12 GE11=19 GF11=23 GG16=15 GH11=28 GJ11=5 GK11=4 GL11=6 GM11=30 GN11=28 GO11=19 GP11=31 GQ11=14 GR11=14 HL11=4 IA11=3 IA22=9 IB11=27 IB22=13 IC11=25 KA14=10 KB13=10 KC12=14 KD12=9 KE11=12 KF11=6 KG12=11 MA11=12 MD11=11 ME11=6 MF11=12 MG11=12 MH11=12 MK11=24 MV17=3 MW17=3 OA13=8 OB12=28 OC11=5 OD13=11 OE13=16 RH13=9 SA11=5 ST11=17 UA11=10 UG12=9 WA11=6 WD11=20 WG11=11 WJ11=19", entries, " ")
  for (i = 1; i <= n; i++) {
    split(entries[i], kv, "=")
    for (d = substr(kv[1], 3, 1) + 0; d <= substr(kv[1], 4, 1) + 0; d++) group_length[substr(kv[1], 1, 2) d] = kv[2] + 0
  }
  # GD's coverage code 1 as GHCNh writes it (category and its code), GA's oktas with their category.
  split("CLR:00 FEW:02 SCT:04 BKN:07 OVC:08 VV:09 X:10", summation_code, " ")
  split("CLR FEW FEW SCT SCT BKN BKN BKN OVC VV X", okta_category, " ")
}

function tenths(text) { return sprintf("%.1f", (text + 0) / 10) }
function degrees(text) { return sprintf("%.4f", (substr(text, 2) + 0) / 1000 * (substr(text, 1, 1) == "-" ? -1 : 1)) }

# An element's value and codes, with the record's report type and source.
function put(name, value_text, measurement, quality) {
  field[column[name]] = value_text
  field[column[name "_Measurement_Code"]] = measurement
  field[column[name "_Quality_Code"]] = quality
  field[column[name "_Report_Type"]] = report_type
  field[column[name "_Source_Code"]] = "343"
  field[column[name "_Source_Station_ID"]] = usaf "-" wban
}

{
  for (i = 1; i <= count; i++) field[i] = ""
  usaf = substr($0, 5, 6); wban = substr($0, 11, 5)
  report_type = substr($0, 42, 5); sub(/ +$/, "", report_type); sub(/-/, "", report_type)
  field[1] = "USW000" wban
  field[3] = substr($0, 16, 4) "-" substr($0, 20, 2) "-" substr($0, 22, 2) "T" substr($0, 24, 2) ":" substr($0, 26, 2) ":00"
  field[4] = substr($0, 16, 4); field[5] = substr($0, 20, 2); field[6] = substr($0, 22, 2)
  field[7] = substr($0, 24, 2); field[8] = substr($0, 26, 2)
  field[9] = degrees(substr($0, 29, 6)); field[10] = degrees(substr($0, 35, 7))
  field[11] = sprintf("%.1f", substr($0, 47, 5) + 0)

  direction = substr($0, 61, 3); type = substr($0, 65, 1); speed = substr($0, 66, 4)
  if (type == "C") {
    put("wind_direction", "999", "C", substr($0, 64, 1))
    put("wind_speed", tenths(speed), "C", substr($0, 70, 1))
  } else {
    if (direction != "999") put("wind_direction", direction, type, substr($0, 64, 1))
    else if (type == "V") put("wind_direction", "999", "V", substr($0, 64, 1))
    if (speed != "9999") put("wind_speed", tenths(speed), type, substr($0, 70, 1))
  }
  if (substr($0, 71, 5) != "99999") put("ceiling_height", substr($0, 71, 5) + 0, substr($0, 77, 1) ";" substr($0, 78, 1), substr($0, 76, 1))
  if (substr($0, 88, 5) != "+9999") put("temperature", tenths(substr($0, 88, 5)), "", substr($0, 93, 1))
  if (substr($0, 94, 5) != "+9999") put("dew_point_temperature", tenths(substr($0, 94, 5)), "", substr($0, 99, 1))
  if (substr($0, 100, 5) != "99999") put("sea_level_pressure", tenths(substr($0, 100, 5)), "", substr($0, 105, 1))

  additional = substr($0, 106, substr($0, 1, 4) + 0)
  layers = 0; summations = 0; precipitation_done = 0
  if (substr(additional, 1, 3) == "ADD") {
    at = 4
    while (at + 2 <= length(additional)) {
      id = substr(additional, at, 3)
      if (!(id in group_length)) break
      group = substr(additional, at + 3, group_length[id])
      read_group(id, group)
      at += 3 + group_length[id]
    }
  }
  rem = index($0, "REM")
  if (rem > 105) put("REM", substr($0, rem + 3), "", "")
  line = field[1]
  for (i = 2; i <= count; i++) line = line "|" field[i]
  print line
}

function read_group(id, group,    two) {
  two = substr(id, 1, 2)
  if (id == "MA1") {
    if (substr(group, 1, 5) != "99999") put("altimeter", tenths(substr(group, 1, 5)), "", substr(group, 6, 1))
    if (substr(group, 7, 5) != "99999") put("station_level_pressure", tenths(substr(group, 7, 5)), "", substr(group, 12, 1))
  } else if (two == "AA" && !precipitation_done && substr(group, 1, 2) == "01") {
    precipitation_done = 1
    if (substr(group, 3, 4) != "9999") put("precipitation", tenths(substr(group, 3, 4)), substr(group, 7, 1) == "2" ? "T" : "", substr(group, 8, 1))
  } else if (id == "GF1") {
    put("sky_condition", oktas(substr(group, 1, 2)) ";" oktas(substr(group, 3, 2)) ";" oktas(substr(group, 6, 2)), "", substr(group, 5, 1) ";" substr(group, 8, 1))
  } else if (two == "GD" && summations < 4) {
    summations++
    if (substr(group, 1, 1) + 0 <= 6) put("sky_cover_summation_" summations, summation_code[substr(group, 1, 1) + 1] ";" oktas(substr(group, 2, 2)), "", substr(group, 4, 1))
    if (substr(group, 5, 6) != "+99999") put("sky_cover_summation_baseht_" summations, substr(group, 5, 6) + 0, ":", substr(group, 11, 1))
  } else if (two == "GA" && layers < 4) {
    layers++
    if (substr(group, 1, 2) + 0 <= 10) put("sky_cover_layer_" layers, okta_category[substr(group, 1, 2) + 1] ":" substr(group, 1, 2), "", substr(group, 3, 1))
    if (substr(group, 4, 6) != "+99999") put("sky_cover_layer_baseht_" layers, substr(group, 4, 6) + 0, ":", substr(group, 10, 1))
  }
}

function oktas(code) { return code == "99" ? "" : code }
