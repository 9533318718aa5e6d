# The pictures of the pairs-to-thirteen patience that the asset tool draws (group kartenberg).
set(KARTENBERG_PICTURE_FILES
  hintergrund.png icon.png markiert.png
  ablage_tafel.png talon_tafel.png wert_tafel.png)
