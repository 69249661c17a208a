-- The frequency table of a list of values: one row per distinct value, then
-- the rows Total, Max Frequency, Min Frequency, Max, Min and Average. Every
-- cell is a text; the grid shows the column names as titles.
CREATE TABLE tmp (
  Value TEXT,
  Count TEXT,
  Share TEXT
);
