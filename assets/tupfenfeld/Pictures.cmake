# The pictures of the stone-group puzzle that the asset tool draws (group tupfenfeld).
set(TUPFENFELD_PICTURE_FILES
  leer.png
  stein_1.png stein_2.png stein_3.png stein_4.png
  vorschau_1.png vorschau_2.png vorschau_3.png vorschau_4.png
  neutral_1.png neutral_2.png neutral_3.png neutral_4.png
  pfeil_0.png pfeil_1.png
  hilfe.png hilfe_gruen.png info.png info_gruen.png
  punkte.png levelpunkte.png level.png
  knoepfe.png naechster_level.png wiederholen.png
  hintergrund.png spielfeld.png icon.png)
