-- Statistics page "Distance": the four distance measures.
CREATE TABLE Apart (
  Date TEXT,
  Numbers TEXT,
  FirstLastDistance TEXT,
  MaxDistance TEXT,
  SmallestDistance TEXT,
  DifferentDistance TEXT
);
