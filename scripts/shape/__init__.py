"""check-shape: the departures from docs/ADDING-A-GAME.md that a machine can see."""
