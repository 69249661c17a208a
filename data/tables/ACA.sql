-- Statistics page "AC": the AC measure alone.
CREATE TABLE ACA (
  Date TEXT,
  Numbers TEXT,
  AC TEXT
);
