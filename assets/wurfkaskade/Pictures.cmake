# The pictures of the five-dice game that the asset tool draws (group wurfkaskade).
set(WURFKASKADE_PICTURE_FILES
  wurf0.png wurf1.png wurf2.png wurf3.png wurf4.png wurf5.png wurf6.png
  dreh0.png dreh1.png dreh2.png dreh3.png
  pfeil_links0.png pfeil_links1.png pfeil_rechts0.png pfeil_rechts1.png
  neues_spiel.png wuerfeln.png beenden.png uebernehmen.png
  hilfe.png hilfe_gruen.png info.png info_gruen.png
  punkte.png levelpunkte.png level.png
  hintergrund.png leiste.png
  icon.png)
