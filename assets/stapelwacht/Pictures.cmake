# The pictures of the three-peak patience that the asset tool draws (group stapelwacht).
set(STAPELWACHT_PICTURE_FILES
  hintergrund.png
  naechster_level.png
  runde.png max_runden.png talon.png punkte.png
  icon.png)
