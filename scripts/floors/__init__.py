"""The parts of the layout check, scripts/check_floors.py."""
