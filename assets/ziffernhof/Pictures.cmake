# The pictures of the 4x4 number puzzle that the asset tool draws (group ziffernhof).
set(ZIFFERNHOF_PICTURE_FILES
  hintergrund.png brett.png icon.png pfeil0.png pfeil1.png
  zahl_4.png zahl_5.png zahl_6.png zahl_7.png zahl_8.png
  wahl_4.png wahl_5.png wahl_6.png wahl_7.png wahl_8.png)
