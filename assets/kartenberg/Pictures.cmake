# The pictures of the pairs-to-thirteen patience that the asset tool draws (group kartenberg).
set(KARTENBERG_PICTURE_FILES
  hintergrund.png icon.png markiert.png
  ablage_tafel.png talon_tafel.png wert_tafel.png)
# Those of the statistics window, which the foundation patience shows as well.
set(KARTENBERG_STATISTIK_PICTURE_FILES
  statistik.png statistik_loeschen.png statistik_ok.png)
