# Rewrites ISD archive records (one a line, as in NOAA's USAF-WBAN-YEAR files)
# into the form of NCEI's "global-hourly" CSV: one row a record, every field in
# double quotes, the control section's values in their own columns, each
# mandatory and additional group in a column named by its identifier, its
# subfields separated by commas (the groups the converter reads, split at the
# subfields of the format document; the others kept whole), the remarks and
# what follows them in REM. The additional groups are found as the converter
# finds them, by their identifiers and lengths; where an identifier the format
# does not name stops that search, the rest of the section stays at the start
# of REM, so that every character of the record is kept.
#
#   gzip -dc 725300-94846-2014.gz | awk -f isd_to_global_hourly.awk > 725300-94846-2014.csv
BEGIN {
  n = split("AA14=8 AB11=7 AC11=3 AD11=19 AE11=12 AG11=4 AH16=15 AI16=15 AJ11=14 AK11=12 AL14=7 AM11=18 AN11=9 AO14=8 AP14=6 AT18=9 AU19=8 AW19=3 AX16=6 AY12=5 AZ12=5 CB12=10 CF13=6 CG13=8 CH12=15 CI11=28 CN12=18 CN34=16 CO11=5 CO29=8 CR11=7 CT13=7 CU13=13 CV13=26 CW11=14 CX13=26 ED11=8 GA16=13 GD16=12 GE11=19 GF11=23 GG16=15 GH11=28 GJ11=5 GK11=4 GL11=6 GM11=30 GN11=28 GO11=19 GP11=31 GQ11=14 GR11=14 HL11=4 IA11=3 IA22=9 IB11=27 IB22=13 IC11=25 KA14=10 KB13=10 KC12=14 KD12=9 KE11=12 KF11=6 KG12=11 MA11=12 MD11=11 ME11=6 MF11=12 MG11=12 MH11=12 MK11=24 MV17=3 MW17=3 OA13=8 OB12=28 OC11=5 OD13=11 OE13=16 RH13=9 SA11=5 ST11=17 UA11=10 UG12=9 WA11=6 WD11=20 WG11=11 WJ11=19", entries, " ")
  for (i = 1; i <= n; i++) {
    split(entries[i], kv, "=")
    for (d = substr(kv[1], 3, 1) + 0; d <= substr(kv[1], 4, 1) + 0; d++) group_length[substr(kv[1], 1, 2) d] = kv[2] + 0
  }
  subfields["WND"] = "3 1 1 4 1"; subfields["CIG"] = "5 1 1 1"; subfields["VIS"] = "6 1 1 1"
  subfields["TMP"] = "5 1"; subfields["DEW"] = "5 1"; subfields["SLP"] = "5 1"
  subfields["AA"] = "2 4 1 1"; subfields["MA"] = "5 1 5 1"; subfields["GD"] = "1 2 1 6 1 1"
  subfields["GF"] = "2 2 1 2 1 2 1 5 1 2 1 2 1"
  ids = 0
}

# The text with a comma after each subfield of the widths given.
function split_subfields(text, widths,    w, k, at, out) {
  if (widths == "") return text
  k = split(widths, w, " ")
  out = ""; at = 1
  for (i2 = 1; i2 <= k; i2++) {
    out = out (i2 > 1 ? "," : "") substr(text, at, w[i2])
    at += w[i2]
  }
  if (at <= length(text)) out = out "," substr(text, at)
  return out
}

function quoted(text) { gsub(/"/, "\"\"", text); return "\"" text "\"" }

function degrees(text) { return sprintf("%.3f", (substr(text, 2) + 0) / 1000 * (substr(text, 1, 1) == "-" ? -1 : 1)) }

{
  record[NR] = $0
  additional = substr($0, 106, substr($0, 1, 4) + 0)
  rest = ""
  if (substr(additional, 1, 3) == "ADD") {
    at = 4
    while (at + 2 <= length(additional)) {
      id = substr(additional, at, 3)
      if (!(id in group_length) || at + 2 + group_length[id] > length(additional)) break
      value[NR, id] = substr(additional, at + 3, group_length[id])
      if (!(id in seen)) { seen[id] = 1; id_list[++ids] = id }
      at += 3 + group_length[id]
    }
    rest = substr(additional, at)
  } else {
    rest = additional
  }
  if (substr(rest, 1, 3) == "REM") rest = substr(rest, 4)
  remarks[NR] = rest substr($0, 106 + length(additional))
}

END {
  for (i = 2; i <= ids; i++) {  # the group columns in the order of their identifiers
    id = id_list[i]
    for (j = i - 1; j >= 1 && id_list[j] > id; j--) id_list[j + 1] = id_list[j]
    id_list[j + 1] = id
  }
  header = "\"STATION\",\"DATE\",\"SOURCE\",\"LATITUDE\",\"LONGITUDE\",\"ELEVATION\",\"NAME\",\"REPORT_TYPE\",\"CALL_SIGN\",\"QUALITY_CONTROL\",\"WND\",\"CIG\",\"VIS\",\"TMP\",\"DEW\",\"SLP\""
  for (i = 1; i <= ids; i++) header = header "," quoted(id_list[i])
  print header ",\"REM\""
  for (r = 1; r <= NR; r++) {
    t = record[r]
    line = quoted(substr(t, 5, 11))
    line = line "," quoted(substr(t, 16, 4) "-" substr(t, 20, 2) "-" substr(t, 22, 2) "T" substr(t, 24, 2) ":" substr(t, 26, 2) ":00")
    line = line "," quoted(substr(t, 28, 1)) "," quoted(degrees(substr(t, 29, 6))) "," quoted(degrees(substr(t, 35, 7)))
    line = line "," quoted((substr(t, 47, 5) + 0) ".0") "," quoted("") "," quoted(substr(t, 42, 5))
    line = line "," quoted(substr(t, 52, 5)) "," quoted(substr(t, 57, 4))
    line = line "," quoted(split_subfields(substr(t, 61, 10), subfields["WND"]))
    line = line "," quoted(split_subfields(substr(t, 71, 8), subfields["CIG"]))
    line = line "," quoted(split_subfields(substr(t, 79, 9), subfields["VIS"]))
    line = line "," quoted(split_subfields(substr(t, 88, 6), subfields["TMP"]))
    line = line "," quoted(split_subfields(substr(t, 94, 6), subfields["DEW"]))
    line = line "," quoted(split_subfields(substr(t, 100, 6), subfields["SLP"]))
    for (i = 1; i <= ids; i++) {
      id = id_list[i]
      line = line "," quoted((r, id) in value ? split_subfields(value[r, id], subfields[substr(id, 1, 2)]) : "")
    }
    print line "," quoted(remarks[r])
  }
}
