# The pictures of the foundation patience that the asset tool draws (group gevierttanz).
set(GEVIERTTANZ_PICTURE_FILES
  hintergrund.png icon.png talon_tafel.png ablage_tafel.png)
