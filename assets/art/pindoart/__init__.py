"""Generators of the game's picture families (SVG text)."""
