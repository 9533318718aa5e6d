# The pictures of the secret-number game that the asset tool draws (group tippfuchs).
set(TIPPFUCHS_PICTURE_FILES
  hintergrund.png icon.png
  hilfe.png hilfe_gruen.png info.png info_gruen.png beenden.png
  versuche.png kleiner.png groesser.png
  gross.png klein.png pfeil.png)
