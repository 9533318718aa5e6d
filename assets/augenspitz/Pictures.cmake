# The pictures of the three-digit dice game that the asset tool draws (group augenspitz).
set(AUGENSPITZ_PICTURE_FILES
  wurf0.png wurf1.png wurf2.png wurf3.png wurf4.png wurf5.png wurf6.png
  dreh0.png dreh1.png dreh2.png
  pfeil_links0.png pfeil_links1.png pfeil_rechts1.png
  neues_spiel.png wuerfeln.png naechster_level.png beenden.png beste.png auswahl.png
  hilfe.png hilfe_gruen.png info.png info_gruen.png
  guthaben.png guthaben_klein.png
  schale.png schale_computer.png band.png icon.png)
